option(BRIMVALE_WARNINGS_AS_ERRORS "Fail the build on any warning" OFF)
set(BRIMVALE_SANITIZERS "" CACHE STRING "Comma list for -fsanitize, such as address,undefined")

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(BRIMVALE_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

if(BRIMVALE_SANITIZERS)
  add_compile_options(-fsanitize=${BRIMVALE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${BRIMVALE_SANITIZERS})
endif()

# Adds the libFuzzer programs, for a clang build whose flags instrument everything (the fuzz preset).
option(BRIMVALE_FUZZ "Build the fuzzers" OFF)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Lists the C++ sources below the given folders of the calling directory.
function(brimvale_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

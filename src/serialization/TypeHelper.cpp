#include "serialization/TypeHelper.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

namespace brimvale::TypeHelper {
namespace {

void ReplaceAll(std::string& name, std::string_view from, std::string_view to) {
    for (std::size_t at; (at = name.find(from)) != std::string::npos;) name.replace(at, from.size(), to);
}

/// Removes each template argument that starts so, up to its closing bracket.
void EraseArguments(std::string& name, std::string_view start) {
    for (std::size_t at; (at = name.find(start)) != std::string::npos;) {
        std::size_t end = at + start.size();
        for (int open = 1; open > 0 && end < name.size(); ++end)
            open += (name[end] == '<') - (name[end] == '>');
        name.erase(at, end - at);
    }
}

} // namespace

std::string FullName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const char* defaulted : {"allocator", "char_traits", "default_delete", "equal_to", "hash", "less"}) {
        EraseArguments(name, std::string(", std::") + defaulted + "<");
    }
    ReplaceAll(name, "__cxx11::", "");
    ReplaceAll(name, " >", ">");
    ReplaceAll(name, "basic_string<char>", "string");
    return name;
}

} // namespace brimvale::TypeHelper

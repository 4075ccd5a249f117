#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <vector>

#include "engine/base/Files.h"
#include "support/basic/Folders.h"
#include "support/basic/OwnProcess.h"
#include "support/fuzz/FuzzTargets.h"

// What the fuzzers once found, and the seeds they grew from, read again by every build.
namespace brimvale::test {
namespace {

namespace fs = std::filesystem;

class FuzzCases : public testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzCases, AreReadSafely) {
    const fs::path folder = Fixture("fuzz") / GetParam().name;
    std::vector<fs::path> cases;
    for (const auto& entry : fs::directory_iterator(folder)) cases.push_back(entry.path());
    std::sort(cases.begin(), cases.end());
    ASSERT_FALSE(cases.empty()) << "no cases in " << folder;

    // A broken promise aborts, so the last name printed is the case that broke it.
    InOwnProcess([&] {
        for (const fs::path& file : cases) {
            std::cout << file.filename().string() << std::endl;
            GetParam().feed(ReadFile(file));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCases, testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brimvale::test

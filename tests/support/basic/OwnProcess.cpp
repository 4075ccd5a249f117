#include "support/basic/OwnProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <deque>

#include "support/basic/Folders.h"

namespace brimvale::test {

namespace {

/// The child's folders go into the scratch folder, which the parent deletes.
pid_t StartChild(const std::function<void()>& body, const TempFolder& scratch) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child != 0) return child;
    PlaceTempFoldersIn(scratch.Path());
    try {
        body();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
    std::fflush(nullptr);
    // Leaves without unwinding: the parent's folders are the parent's to delete, and so is whatever the child
    // still held, such as a game kept for the life of its process.
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
}

void AwaitChild(pid_t child) {
    ASSERT_GE(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0) << "the child process failed";
}

} // namespace

void InOwnProcess(const std::function<void()>& body) {
    const TempFolder scratch;
    AwaitChild(StartChild(body, scratch));
}

void InOwnProcesses(const std::vector<std::function<void()>>& bodies) {
    std::deque<TempFolder> scratch;
    std::vector<pid_t> children;
    for (const auto& body : bodies) children.push_back(StartChild(body, scratch.emplace_back()));
    for (const pid_t child : children) AwaitChild(child);
}

} // namespace brimvale::test

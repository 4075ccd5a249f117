#pragma once

#include <functional>

/// Hands work from any thread to the main one.
namespace brimvale::MainThread {

/// Runs early in a later frame, in the order posted.
void Post(std::function<void()> work);

void RunPosted();
void DropPosted();

} // namespace brimvale::MainThread

#pragma once

namespace brimvale {

/// The popups that any screen may open: loading overlay, reward toast, messages and confirmation.
void RegisterPopups();

} // namespace brimvale

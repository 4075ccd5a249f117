#pragma once

namespace brimvale {

/// The lobby's settings, the choice of language, and the choice between device and cloud progress.
void RegisterSettingsPopups();

} // namespace brimvale

#pragma once

namespace brimvale {

/// The developer's scene "ServiceTest", for trying the publisher's test service by hand.
void RegisterServiceTest();

} // namespace brimvale

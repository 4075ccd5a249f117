#include "screens/lobby/UiLobbyIndicator.h"

#include "screens/widgets/UiItemIndicator.h"

namespace brimvale {

void UiLobbyIndicator::Started() {
    goldInidcator->Initialize("gold");
    gemInidcator->Initialize("gem");
}

void UiLobbyIndicator::Destroyed() {
    // A lobby that goes before its first frame has bound neither.
    for (const auto& indicator : {goldInidcator, gemInidcator}) {
        if (indicator->IsInitialize()) indicator->Dispose();
    }
}

} // namespace brimvale

#include "content/Content.h"

#include "content/common/Common.h"
#include "content/lobby/Lobby.h"
#include "content/popups/Popups.h"

namespace brimvale {

void RegisterContent() {
    RegisterCommon();
    RegisterPopups();
    RegisterLobby();
}

} // namespace brimvale

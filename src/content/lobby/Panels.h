#pragma once

#include "content/theme/Popup.h"
#include "engine/ui/Toggle.h"

// What the lobby's panels share in their layout.
namespace brimvale::lobby {

/// Registers the panels and the cells that they fill their lists with.
void RegisterQuestPanel();
void RegisterPassPanel();
void RegisterSkinPanel();
void RegisterShopPanel();
void RegisterArtifactPanels();

/// A tab whose chosen look a Toggle switches.
inline theme::Tab ToggledTab(SceneObject& parent, std::string name, theme::TextKey key,
                             const theme::Box& box) {
    const theme::Tab tab = theme::MakeTab(parent, std::move(name), std::move(key), box);
    auto& toggle = tab.button.Object().Add<Toggle>();
    toggle.onLook = tab.chosen;
    toggle.offLook = tab.button.Object().Find("Flat");
    return tab;
}

/// A mint disc with a tick: something is claimed or in use.
inline SceneObject& Tick(SceneObject& parent, std::string name, const theme::Box& box) {
    SceneObject& disc = theme::Picture(parent, std::move(name), "circle", box, theme::kMint).Object();
    theme::Picture(disc, "Icon", "icon_check", theme::Fill(box.size.x * 0.2f));
    return disc;
}

} // namespace brimvale::lobby

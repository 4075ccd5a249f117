#pragma once

#include <functional>
#include <vector>

#include "popups/UiDepthPopup.h"

namespace brimvale {

class Button;
class Image;
class Sprite;

/// Shows the artifact that a draw found, and offers the same draw again.
class UiLobbyGacha : public UiDepthPopup {
public:
    std::vector<Ref<Button>> btnClose;
    /// Draws again.
    Ref<Button> btnCallback;
    Ref<Image> imgIcon;
    /// Holds btnCallback; shown only when there is a draw to repeat.
    Ref<SceneObject> goMore;

    void SetPopup(const Sprite* sprite, std::function<void()> action);

private:
    void Created() override;
    void Destroyed() override;
    void OnClickCallback();

    std::function<void()> _callback;
};

} // namespace brimvale

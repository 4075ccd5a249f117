#pragma once

#include <string_view>

#include "localization/ETextKey.h"
#include "localization/LocalizeInfo.h"
#include "popups/TimedPopup.h"

namespace brimvale {

class Image;
class Sprite;
class Text;

/// A short localized message that goes away by itself.
class UiSystemTextPopup : public TimedPopup {
public:
    /// Text only: a rule of the game stood in the player's way.
    static constexpr int kNotice = 2;
    /// Icon and text: an item was picked up during a run.
    static constexpr int kPickup = 3;

    Ref<Image> imgIcon; // may be absent
    Ref<Text> tmpMessage;

    static UiSystemTextPopup& ShowPopup(int type, ETextKey key, const TextParameters& parameters = {});
    static UiSystemTextPopup& ShowPopup(int type, std::string_view key,
                                        const TextParameters& parameters = {});
    static UiSystemTextPopup& ShowPopup(int type, std::string_view key, const Sprite* icon,
                                        const TextParameters& parameters = {});

    /// A message is too brief to need redrawing.
    void UpdateUi() {}

private:
    void Created() override;
};

} // namespace brimvale

#pragma once

#include "core/events/EventData.h"
#include "engine/scene/Component.h"
#include "progression/skins/AvatarInfo.h"

namespace brimvale {

class Button;
class Image;
class UiLobbySkin;

/// One skin in the skin panel's row: its picture, whether it is worn, whether it is locked.
class UiLobbySkinCell : public Component {
public:
    Ref<UiLobbySkin> Parant;
    Ref<AvatarInfo> Info;
    Ref<Image> imgAvatar;
    Ref<SceneObject> goSelect;
    /// The lock, shown while the skin is not owned.
    Ref<SceneObject> goOwn;
    Ref<Button> btn;

    void Initialize(UiLobbySkin& parant, AvatarInfo& info);
    void UpdateUi();
    void OnClick();

private:
    void Created() override;
    void Destroyed() override;
    void OnUpdateAvatarInfo(const EventData<AvatarInfo>&) { UpdateUi(); }
};

} // namespace brimvale

/*
 * Keeps an amount and an icon in step with one item by listening to an event named after its key.
 * Initialize and Dispose bracket the subscription, and SetNewKey moves it to another item in
 * between.
 */
#include "screens/widgets/UiItemIndicator.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/utility/SpriteControl.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/items/ItemManager.h"

namespace brimvale {

const Item* UiItemIndicator::TargetItem() const {
    return GameManager::Instance().ItemManager().GetItem(key);
}

// A second call is logged and ignored; SetNewKey is the way to change items. An unknown key starts
// at 0.
void UiItemIndicator::Initialize(std::string itemKey) {
    if (_isInitialize) {
        Log::Error("이미 초기화 되어있음");
        return;
    }
    key = std::move(itemKey);
    const Item* item = TargetItem();
    SetValue(item ? item->Value() : 0);
    Subscribe();
    _isInitialize = true;
}

void UiItemIndicator::Dispose() {
    if (!_isInitialize) {
        Log::Error("초기화되지 않은 객체 파괴");
        return;
    }
    Unsubscribe();
    _isInitialize = false;
}

void UiItemIndicator::SetNewKey(std::string itemKey) {
    if (!_isInitialize) return;
    // Has to come before the key changes, because the event name is built from it. After a change
    // from "a" to "b", removal would look for "ItemUpdate:b" and leave "ItemUpdate:a" bound.
    Unsubscribe();
    key = std::move(itemKey);
    Subscribe();
    UpdateUi();
}

void UiItemIndicator::SetValue(std::int64_t value) {
    _currentViewer = value;
    UpdateUi();
}

void UiItemIndicator::Subscribe() {
    ObjectiveEvent<Item>::AddEvent("ItemUpdate:" + key, Bind<&UiItemIndicator::UpdateUi>(*this));
}

void UiItemIndicator::Unsubscribe() {
    ObjectiveEvent<Item>::RemoveEvent("ItemUpdate:" + key, Bind<&UiItemIndicator::UpdateUi>(*this));
}

void UiItemIndicator::UpdateUi() {
    const Item* item = TargetItem();
    // In Count format the held amount replaces whatever SetValue stored. With 7 held, SetValue(50)
    // shows 7 in Count format and 50 in Require format.
    if (item && format == EIndicatorFormat::Count) _currentViewer = item->Value();
    tmpValue->text = std::to_string(_currentViewer);
    if (item && imgProduct) imgProduct->sprite = SpriteControl::GetSprite(item->Row().IconPath);
}

} // namespace brimvale

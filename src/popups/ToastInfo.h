/*
 * Pairs a borrowed sprite pointer with its own text, so the sprite must outlive it.
 */
#pragma once

#include <string>
#include <utility>

namespace brimvale {

class Sprite;

/// One line of a reward toast.
class ToastInfo {
public:
    // The accessor named Sprite hides the type of that name inside the class, hence the words
    // "class Sprite".
    ToastInfo(const class Sprite* sprite, std::string text) : _sprite(sprite), _text(std::move(text)) {}

    const class Sprite* Sprite() const { return _sprite; }
    const std::string& Text() const { return _text; }

private:
    const class Sprite* _sprite;
    std::string _text;
};

} // namespace brimvale

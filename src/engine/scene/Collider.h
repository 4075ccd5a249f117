#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

/// A trigger sphere around its object. When it begins to touch one on a layer that it can meet, the
/// components of both objects are told. It is tested while it is enabled and has started, so that whatever
/// its object sets up in its first frame is in place by the first contact; a copy waits for a first frame of
/// its own.
class Collider : public Copyable<Collider> {
public:
    /// In world units, whatever the object's scale.
    explicit Collider(float radius) : _radius(radius) {}

    float Radius() const { return _radius; }

private:
    friend class Contacts;

    void Enabled() override;
    void Started() override;
    void Disabled() override;

    float _radius;
    int _layer = 0;
    std::size_t _slot = 0;
};

} // namespace brimvale

#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

/// A trigger sphere around its object. When it begins to touch one on a layer that it can meet, the
/// components of both objects are told. It meets nothing before its first frame, so that whatever its object
/// sets up then is in place by the first contact.
class Collider : public Copyable<Collider> {
public:
    /// In world units, whatever the object's scale.
    explicit Collider(float radius) : _radius(radius) {}
    /// A copy waits for a first frame of its own.
    Collider(const Collider& other) : Copyable(other), _radius(other._radius) {}
    Collider& operator=(const Collider&) = delete;

    float Radius() const { return _radius; }

private:
    friend class Contacts;

    void Enabled() override;
    void Started() override;
    void Disabled() override;

    float _radius;
    int _layer = 0;
    std::size_t _slot = 0;
    bool _begun = false;  // its first frame has run
    bool _listed = false; // it is among the spheres that the contacts test
};

} // namespace brimvale

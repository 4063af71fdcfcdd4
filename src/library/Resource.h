#pragma once
// Resource: a spendable amount that raises events when it changes, grows, shrinks or refuses a
// cost (the player's money is one). Node<T>: a plain tree node with a bracketed text form.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "library/ZBExtObject.h"

namespace RUzevivur {

class IResource : public engine::Service {
public:
    virtual ~IResource() = default;
    virtual float Value() const = 0;
    virtual void Decrease(float value) = 0;
    virtual void Increase(float value) = 0;
    virtual bool TryUse(float value) = 0;
};

class Resource : public IResource {
public:
    Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    engine::Event<> Changed;
    engine::Event<> Decreased;
    engine::Event<> Denied;
    engine::Event<> Increased;

    float Value() const override { return value_; }
    /// A plain store: no event.
    virtual void SetValue(float value) { value_ = value; }
    virtual float DefaultValue() const { return 0; }
    void Decrease(float value) override;
    void Increase(float value) override;
    /// Decrease(cost) and true when cost <= the amount; otherwise Denied and false.
    bool TryUse(float cost) override;

protected:
    float value_ = 0;
};

template <typename T>
class Node {
public:
    Node(T pId, std::vector<Node<T>> children = {}) : Id(std::move(pId)) {
        Children.insert(Children.end(), children.begin(), children.end());
    }
    std::vector<Node<T>> Children;
    T Id;

    /// The id; with children, "[" then each child's text and ", ", then "] ".
    std::string ToString() const {
        std::string text = ZBExtObject::Str(Id);
        if (!Children.empty()) {
            text += "[";
            for (const auto& c : Children) text += c.ToString() + ", ";
            text += "] ";
        }
        return text;
    }
};

}  // namespace RUzevivur

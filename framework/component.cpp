/*
 * Keeps the owner tree: a component registers with its owner on construction, unregisters on
 * destruction, and deletes what it owns before it goes. Names are looked up among the direct
 * components of one owner, and SetName relies on that lookup to refuse duplicates. The remaining
 * state serves definitions: the loading and designing flags, the nested children and the recorded
 * handler names.
 */
#include "framework/component.h"

#include <algorithm>

#include "framework/sysutils.h"

TComponent::TComponent(TComponent* owner) : FOwner(owner) {
    if (FOwner != nullptr) FOwner->Insert(this);
}

// Each deleted component erases itself from FComponents through its own destructor, which is what
// ends the loop.
TComponent::~TComponent() {
    while (!FComponents.empty()) delete FComponents.back();
    if (FOwner != nullptr) FOwner->Remove(this);
}

const TClassInfo& TComponent::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TComponent>("TComponent", nullptr)
                                       .Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
                                       .Integer("Left", &TComponent::DesignLeft, &TComponent::SetDesignLeft, 0)
                                       .Integer("Top", &TComponent::DesignTop, &TComponent::SetDesignTop, 0)
                                       .Build();
    return info;
}

void TComponent::Remove(TComponent* component) { std::erase(FComponents, component); }

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount()) throw EListError(index);
    return FComponents[static_cast<size_t>(index)];
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (TComponent* component : FComponents)
        if (SameText(component->Name(), name)) return component;
    return nullptr;
}

void TComponent::SetName(const std::string& name) {
    if (name == FName) return;
    // An empty name skips the check, so several components of one owner may stay unnamed.
    if (FOwner != nullptr && !name.empty()) {
        const TComponent* existing = FOwner->FindComponent(name);
        // The lookup ignores case, so renaming Edit1 to edit1 finds this very component and is
        // allowed.
        if (existing != nullptr && existing != this)
            throw EComponentError("A component named " + name + " already exists");
    }
    FName = name;
}

void TComponent::SetDesigning(bool designing) {
    FComponentState = designing ? (FComponentState | csDesigning) : (FComponentState & ~csDesigning);
}

void TComponent::Loaded() { FComponentState &= ~csLoading; }

void TComponent::SetParentComponent(TComponent*) {}

std::vector<TComponent*> TComponent::GetChildren(const TComponent* root) const {
    std::vector<TComponent*> children;
    // Only the root lists components that have no parent component.
    if (this != root) return children;
    for (TComponent* component : FComponents)
        if (component->GetParentComponent() == nullptr) children.push_back(component);
    return children;
}

void TComponent::RecordEventHandlerName(const std::string& event, const std::string& handler) {
    FEventHandlerNames[event] = handler;
}

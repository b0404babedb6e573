#pragma once

// Nests in a definition as a control does in its parent, so that the reader's and
// writer's object trees are tested without controls. It publishes nothing, so its
// descendants name TComponent's class information as their parent.

#include <vector>

#include "framework/component.h"

class TNestingComponent : public TComponent {
public:
    explicit TNestingComponent(TComponent* owner) : TComponent(owner) {}

    void SetParentComponent(TComponent* parent) override { FParent = parent; }
    TComponent* GetParentComponent() const override { return FParent; }
    std::vector<TComponent*> GetChildren(const TComponent* root) const override {
        std::vector<TComponent*> children;
        for (int i = 0; i < root->ComponentCount(); ++i)
            if (root->Components(i)->GetParentComponent() == this) children.push_back(root->Components(i));
        return children;
    }

private:
    TComponent* FParent = nullptr;
};

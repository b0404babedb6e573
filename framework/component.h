#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/class_info.h"

enum TComponentStateFlag : unsigned { csLoading = 1u << 0, csDesigning = 1u << 1 };

// An object in an owner tree: the owner frees what it owns, newest first.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    // Raises EListError for an index outside the list.
    TComponent* Components(int index) const;
    TComponent* FindComponent(std::string_view name) const;

    const std::string& Name() const { return FName; }
    void SetName(const std::string& name);
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }
    // Where a design tool placed a non-visual component; no effect at run time.
    int DesignLeft() const { return FDesignLeft; }
    void SetDesignLeft(int left) { FDesignLeft = left; }
    int DesignTop() const { return FDesignTop; }
    void SetDesignTop(int top) { FDesignTop = top; }

    bool InState(TComponentStateFlag flag) const { return (FComponentState & flag) != 0; }
    void SetDesigning(bool designing);

    // Called by the definition reader: before the stored values, and once after
    // the whole tree has been read.
    void BeginLoading() { FComponentState |= csLoading; }
    virtual void Loaded();

    // The object this one is nested in within a definition (a control's parent).
    virtual void SetParentComponent(TComponent* parent);
    virtual TComponent* GetParentComponent() const { return nullptr; }
    // The objects a definition nests inside this one, in stored order.
    virtual std::vector<TComponent*> GetChildren(const TComponent* root) const;

    // The handler names a definition bound to this object's events, so that a
    // definition written back names them again.
    const std::map<std::string, std::string>& EventHandlerNames() const { return FEventHandlerNames; }
    void RecordEventHandlerName(const std::string& event, const std::string& handler);

private:
    void Insert(TComponent* component) { FComponents.push_back(component); }
    void Remove(TComponent* component);

    TComponent* FOwner;
    std::vector<TComponent*> FComponents;
    std::string FName;
    int FTag = 0;
    int FDesignLeft = 0;
    int FDesignTop = 0;
    unsigned FComponentState = 0;
    std::map<std::string, std::string> FEventHandlerNames;
};

#pragma once

#include <string>

class TClassInfo;
class TFiler;

// Root of every framework object: a class name for messages and definitions.
class TObject {
public:
    virtual ~TObject() = default;
    virtual const char* ClassName() const { return "TObject"; }
    // Whether the object's class is that one or derives from it, as its class
    // info says: a check without the language's run-time type walk.
    virtual bool InheritsFrom(const TClassInfo&) const { return false; }
};

// An object whose state can be copied from another through Assign.
class TPersistent : public TObject {
public:
    // The name its class info holds, so that each class names itself once.
    const char* ClassName() const final;
    bool InheritsFrom(const TClassInfo& info) const final;

    // Copies source's state into this object. The default hands the work to
    // source's AssignTo, and raises EConvertError "Cannot assign a %s to a %s"
    // when neither side knows the other (source may be null: "nil").
    virtual void Assign(const TPersistent* source);

    // The stored properties of the object's class, for definitions.
    static const TClassInfo& StaticClassInfo();
    virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }
    // Properties a definition holds beyond the class's table, such as binary data.
    virtual void DefineProperties(TFiler&) {}

protected:
    virtual void AssignTo(TPersistent* dest) const;

private:
    [[noreturn]] void AssignError(const TPersistent* source) const;
};

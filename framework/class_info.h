/*
 * Describes classes at run time, so that objects can be created, filled and stored by name. A
 * class's StaticClassInfo chains TClassBuilder calls, which wrap its getters and setters in typed
 * property objects, and Build hands out the finished TClassInfo. Reading takes a TValue through
 * Apply, or uses Get, Bind or SetReference for objects, events and references; writing asks
 * Stored. The typed properties cast the object to their class without a check, so it must be of
 * that class or one derived from it.
 */
#pragma once

// Stored properties declared once per class: name, getter, writer and declared
// default, in a table that the definition reader and writer walk.

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "framework/persistent.h"
#include "framework/set.h"
#include "framework/sysutils.h"

// The declarations here need only pointers to it. Code that instantiates the reference, field and
// factory templates needs the full class, because they cast to and from it.
class TComponent;

// A value as a definition holds it.
struct TIdent {
    // A type of its own, so that a bare word such as True or cbGrayed is not mistaken for text:
    // StringFrom refuses a TIdent, and BoolFrom refuses a string.
    std::string Name;
    bool operator==(const TIdent&) const = default;
};
struct TSetValue {
    // Kept in the order given, so two values with the same names in another order compare unequal,
    // though SetBitsFrom makes the same bits of them.
    std::vector<std::string> Names;
    bool operator==(const TSetValue&) const = default;
};
struct TFileRef {  // an embedded file whose bytes are the value
    std::string Name;
    bool operator==(const TFileRef&) const = default;
};
using TBytes = std::vector<uint8_t>;
using TValue = std::variant<int64_t, std::string, TIdent, TSetValue, TBytes, TFileRef>;

class EPropertyError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EPropertyError"; }
};

// Names for some integer values, such as colour constants.
using TIdentMap = std::span<const std::pair<int64_t, const char*>>;
// Names of an enumeration's values, in the order of their numbers.
using TEnumNames = std::span<const char* const>;

// Describes a property of a class, not of one object. It keeps no object's state, so one instance
// serves all objects of the class and the object is passed to each call.
class TPropertyInfo {
public:
    explicit TPropertyInfo(std::string name) : FName(std::move(name)) {}
    // Needed because TClassInfo deletes the typed properties through pointers to this base.
    virtual ~TPropertyInfo() = default;
    const std::string& Name() const { return FName; }

    // Applies a stored value through the property's writer.
    virtual void Apply(TPersistent& object, const TValue& value) const;
    // The value a definition stores, or nothing when it equals the declared default.
    virtual std::optional<TValue> Stored(const TPersistent& object) const = 0;

private:
    std::string FName;
};

// A property holding an object whose own properties are stored by path (Font.Height).
class TObjectPropertyInfo : public TPropertyInfo {
public:
    using TPropertyInfo::TPropertyInfo;
    // Takes a changeable object, since the caller goes on to set properties of what it returns.
    virtual TPersistent* Get(TPersistent& object) const = 0;
    // Whether a definition holds the object's properties at all (a control's
    // font is not stored while it follows its parent's).
    virtual bool IsStored(const TPersistent&) const { return true; }
    // The object has no single value to store. Nothing returned here does not mean that it equals
    // its default; its own properties have to be asked through Get.
    std::optional<TValue> Stored(const TPersistent&) const override { return std::nullopt; }
};

// An event: the stored value names a handler method of the definition's root.
class TEventPropertyInfo : public TPropertyInfo {
public:
    using TPropertyInfo::TPropertyInfo;
    // The handler is what a TMethodBinder returned for the root object. The name serves the error
    // message and the later writing of the definition.
    virtual void Bind(TPersistent& object, const std::any& handler, const std::string& handlerName) const = 0;
};

// A reference to another component of the same definition, stored by name.
class TReferencePropertyInfo : public TPropertyInfo {
public:
    using TPropertyInfo::TPropertyInfo;
    virtual void SetReference(TPersistent& object, TComponent* component) const = 0;
};

using TMethodBinder = std::function<std::any(TPersistent& self)>;
using TFieldSetter = std::function<void(TPersistent& self, TComponent* component)>;
using TComponentFactory = std::function<TComponent*(TComponent* owner)>;

// Holds the tables for one class and a link to its parent's. The parent is not owned and must live
// at least as long, as the static descriptors do. The property objects make it movable but not
// copyable.
class TClassInfo {
public:
    // A null parent marks the root of the hierarchy, where the lookups stop.
    TClassInfo(std::string name, const TClassInfo* parent) : FName(std::move(name)), FParent(parent) {}

    const std::string& Name() const { return FName; }
    const TClassInfo* Parent() const { return FParent; }
    bool InheritsFrom(const TClassInfo& other) const;

    const TPropertyInfo* FindProperty(std::string_view name) const;
    // Every stored property, the base class's first; a redeclared one stands
    // where the derived class declares it.
    std::vector<const TPropertyInfo*> AllProperties() const;

    const TMethodBinder* FindMethod(std::string_view name) const;
    const TFieldSetter* FindField(std::string_view name) const;
    bool Creatable() const { return static_cast<bool>(FFactory); }
    // Call this only when Creatable() is true: calling an empty std::function throws
    // std::bad_function_call.
    TComponent* Create(TComponent* owner) const { return FFactory(owner); }

private:
    template <class C>
    friend class TClassBuilder;

    std::string FName;
    const TClassInfo* FParent;
    // Held by pointer because the entries are of different derived types. It also keeps the
    // addresses given out by FindProperty unchanged when the descriptor is moved.
    std::vector<std::unique_ptr<TPropertyInfo>> FProperties;
    // Methods and fields are searched in the order they were declared, so the first of two equal
    // names in one class is the one found.
    std::vector<std::pair<std::string, TMethodBinder>> FMethods;
    std::vector<std::pair<std::string, TFieldSetter>> FFields;
    TComponentFactory FFactory;
};

// The classes a definition may create, by name.
void RegisterClass(const TClassInfo& info);
// Upper and lower case are treated alike; the result is null for a class that was not registered.
const TClassInfo* FindClass(std::string_view name);

// Binary properties a persistent object defines for definitions ("Data").
class TFiler {
public:
    struct TBinaryProperty {
        std::string Name;
        std::function<void(std::span<const uint8_t>)> Read;
        std::function<TBytes()> Write;
        // Fixed when the property is defined, so it describes the object at that moment, whereas
        // Write produces the bytes when it is called.
        bool HasData;
    };
    void DefineBinaryProperty(std::string name, std::function<void(std::span<const uint8_t>)> read,
                              std::function<TBytes()> write, bool hasData) {
        // The callbacks are stored, not run, so whatever they capture must still exist when they
        // are called.
        FProperties.push_back({std::move(name), std::move(read), std::move(write), hasData});
    }
    const std::vector<TBinaryProperty>& Properties() const { return FProperties; }

private:
    std::vector<TBinaryProperty> FProperties;
};

namespace class_info_detail {

int64_t IntegerFrom(const TValue& value, TIdentMap idents);
TValue IntegerValue(int64_t number, TIdentMap idents);
size_t EnumIndexFrom(const TValue& value, TEnumNames names);
uint32_t SetBitsFrom(const TValue& value, TEnumNames names);
TValue SetValue(uint32_t bits, TEnumNames names);
bool BoolFrom(const TValue& value);
const std::string& StringFrom(const TValue& value);
std::optional<TValue> StoredHandlerName(const TPersistent& object, const std::string& event, bool assigned);
void RecordHandlerName(TPersistent& object, const std::string& event, const std::string& handler);
std::optional<TValue> StoredReference(const TComponent* component);
// Declared noreturn because the callers go on to use the pointer they tested, with no other branch
// for the failure.
[[noreturn]] void HandlerMismatch(const std::string& handler, const std::string& event);
[[noreturn]] void ReferenceMismatch(const std::string& property);

// T is the type the getter returns, and its range decides which numbers are accepted.
template <class C, class T>
class TIntegerProperty final : public TPropertyInfo {
public:
    TIntegerProperty(std::string name, std::function<T(const C&)> get, std::function<void(C&, T)> set,
                     std::optional<int64_t> fallback, TIdentMap idents)
        : TPropertyInfo(std::move(name)), FGet(std::move(get)), FSet(std::move(set)), FDefault(fallback),
          FIdents(idents) {}
    void Apply(TPersistent& object, const TValue& value) const override {
        const int64_t number = IntegerFrom(value, FIdents);
        // Checked before the cast so that a number too large is refused instead of wrapped: for an
        // 8-bit unsigned T, 300 would otherwise arrive as 44. The limits are compared as int64_t,
        // so the whole range of T has to fit in that type.
        if (number < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            number > static_cast<int64_t>(std::numeric_limits<T>::max()))
            throw EPropertyError("Invalid property value");
        FSet(static_cast<C&>(object), static_cast<T>(number));
    }
    std::optional<TValue> Stored(const TPersistent& object) const override {
        const int64_t number = FGet(static_cast<const C&>(object));
        // An empty optional equals no number, so a property declared without a default is always
        // stored. The comparison is on the number, before a name is put in its place.
        if (FDefault == number) return std::nullopt;
        return IntegerValue(number, FIdents);
    }

private:
    std::function<T(const C&)> FGet;
    std::function<void(C&, T)> FSet;
    std::optional<int64_t> FDefault;
    // A span does not own its entries. The array behind it must outlive the descriptor, so it
    // should be static.
    TIdentMap FIdents;
};

template <class C>
class TBoolProperty final : public TPropertyInfo {
public:
    TBoolProperty(std::string name, std::function<bool(const C&)> get, std::function<void(C&, bool)> set,
                  std::optional<bool> fallback)
        : TPropertyInfo(std::move(name)), FGet(std::move(get)), FSet(std::move(set)), FDefault(fallback) {}
    void Apply(TPersistent& object, const TValue& value) const override {
        FSet(static_cast<C&>(object), BoolFrom(value));
    }
    std::optional<TValue> Stored(const TPersistent& object) const override {
        const bool flag = FGet(static_cast<const C&>(object));
        // Compares with the value inside the optional. A default of false is therefore different
        // from having no default, where both values are stored.
        if (FDefault == flag) return std::nullopt;
        return TIdent{flag ? "True" : "False"};
    }

private:
    std::function<bool(const C&)> FGet;
    std::function<void(C&, bool)> FSet;
    std::optional<bool> FDefault;
};

template <class C>
class TStringProperty final : public TPropertyInfo {
public:
    TStringProperty(std::string name, std::function<std::string(const C&)> get,
                    std::function<void(C&, const std::string&)> set, std::optional<std::string> fallback)
        : TPropertyInfo(std::move(name)), FGet(std::move(get)), FSet(std::move(set)), FDefault(std::move(fallback)) {}
    void Apply(TPersistent& object, const TValue& value) const override {
        FSet(static_cast<C&>(object), StringFrom(value));
    }
    std::optional<TValue> Stored(const TPersistent& object) const override {
        std::string text = FGet(static_cast<const C&>(object));
        // With the builder's usual default of "", an empty text is not stored; with no default
        // even that is.
        if (FDefault == text) return std::nullopt;
        return text;
    }

private:
    std::function<std::string(const C&)> FGet;
    std::function<void(C&, const std::string&)> FSet;
    std::optional<std::string> FDefault;
};

template <class C, class E>
class TEnumProperty final : public TPropertyInfo {
public:
    TEnumProperty(std::string name, std::function<E(const C&)> get, std::function<void(C&, E)> set,
                  std::optional<E> fallback, TEnumNames names)
        : TPropertyInfo(std::move(name)), FGet(std::move(get)), FSet(std::move(set)), FDefault(fallback),
          FNames(names) {}
    void Apply(TPersistent& object, const TValue& value) const override {
        // The index in the list is cast straight to E, so the enumerators must count up from 0
        // without gaps, in the order of the names.
        FSet(static_cast<C&>(object), static_cast<E>(EnumIndexFrom(value, FNames)));
    }
    std::optional<TValue> Stored(const TPersistent& object) const override {
        const E item = FGet(static_cast<const C&>(object));
        if (FDefault == item) return std::nullopt;
        // The index is not checked, so the getter must return a value that has a name in the list.
        return TIdent{FNames[static_cast<size_t>(item)]};
    }

private:
    std::function<E(const C&)> FGet;
    std::function<void(C&, E)> FSet;
    std::optional<E> FDefault;
    // Refers to the caller's array, like the identifiers of an integer property, so that array
    // must live as long as the descriptor.
    TEnumNames FNames;
};

template <class C, class E>
class TSetProperty final : public TPropertyInfo {
public:
    TSetProperty(std::string name, std::function<TSet<E>(const C&)> get, std::function<void(C&, TSet<E>)> set,
                 std::optional<TSet<E>> fallback, TEnumNames names)
        : TPropertyInfo(std::move(name)), FGet(std::move(get)), FSet(std::move(set)), FDefault(fallback),
          FNames(names) {}
    void Apply(TPersistent& object, const TValue& value) const override {
        // The value replaces the whole set, so items it does not name are cleared. With the names
        // a, b and c, a value holding a and c gives the bits 5.
        FSet(static_cast<C&>(object), TSet<E>::FromBits(SetBitsFrom(value, FNames)));
    }
    std::optional<TValue> Stored(const TPersistent& object) const override {
        const TSet<E> items = FGet(static_cast<const C&>(object));
        if (FDefault == items) return std::nullopt;
        return SetValue(items.Bits(), FNames);
    }

private:
    std::function<TSet<E>(const C&)> FGet;
    std::function<void(C&, TSet<E>)> FSet;
    std::optional<TSet<E>> FDefault;
    TEnumNames FNames;
};

template <class C>
class TObjectProperty final : public TObjectPropertyInfo {
public:
    TObjectProperty(std::string name, std::function<TPersistent*(C&)> get, std::function<bool(const C&)> stored)
        : TObjectPropertyInfo(std::move(name)), FGet(std::move(get)), FStored(std::move(stored)) {}
    TPersistent* Get(TPersistent& object) const override { return FGet(static_cast<C&>(object)); }
    bool IsStored(const TPersistent& object) const override {
        // Without a condition the object's properties are always stored.
        return !FStored || FStored(static_cast<const C&>(object));
    }

private:
    std::function<TPersistent*(C&)> FGet;
    std::function<bool(const C&)> FStored;
};

template <class C, class F>
class TEventProperty final : public TEventPropertyInfo {
public:
    TEventProperty(std::string name, F C::*member) : TEventPropertyInfo(std::move(name)), FMember(member) {}
    void Bind(TPersistent& object, const std::any& handler, const std::string& handlerName) const override {
        // The pointer form of any_cast gives null on a mismatch instead of throwing, which lets
        // the error name both handler and event. The types must be identical: a handler taking an
        // int does not fit an event whose function takes a long, although a call would convert.
        const F* callable = std::any_cast<F>(&handler);
        if (callable == nullptr) HandlerMismatch(handlerName, Name());
        // The event field is written directly, with no setter in between. Its name is recorded
        // afterwards, so a handler that does not fit leaves both the field and the recorded name
        // as they were.
        static_cast<C&>(object).*FMember = *callable;
        RecordHandlerName(object, Name(), handlerName);
    }
    std::optional<TValue> Stored(const TPersistent& object) const override {
        return StoredHandlerName(object, Name(), static_cast<bool>(static_cast<const C&>(object).*FMember));
    }

private:
    // A pointer to member names the field in the class, so it works for whichever object is passed
    // in.
    F C::*FMember;
};

template <class C, class T>
class TReferenceProperty final : public TReferencePropertyInfo {
public:
    TReferenceProperty(std::string name, std::function<T*(const C&)> get, std::function<void(C&, T*)> set)
        : TReferencePropertyInfo(std::move(name)), FGet(std::move(get)), FSet(std::move(set)) {}
    void SetReference(TPersistent& object, TComponent* component) const override {
        // A null component gives a null target too and is reported as a mismatch, so this cannot
        // be used to clear a reference.
        T* target = dynamic_cast<T*>(component);
        if (target == nullptr) ReferenceMismatch(Name());
        FSet(static_cast<C&>(object), target);
    }
    std::optional<TValue> Stored(const TPersistent& object) const override {
        // The pointer converts to a TComponent pointer here, so T must derive from that class. A
        // null reference is simply not stored.
        return StoredReference(FGet(static_cast<const C&>(object)));
    }

private:
    std::function<T*(const C&)> FGet;
    std::function<void(C&, T*)> FSet;
};

// Drops reference and const from the getter's result, so a getter returning a const std::string&
// yields std::string. The builder takes the value type from it and callers need not spell it out.
template <class G, class C>
using GetterResult = std::remove_cvref_t<std::invoke_result_t<G, const C&>>;

// Left undefined on purpose of the specialisation below: handing Method anything but a non-const
// member function returning void does not compile.
template <class F>
struct MethodTraits;
template <class C, class... Args>
struct MethodTraits<void (C::*)(Args...)> {
    using Function = std::function<void(Args...)>;
};

}  // namespace class_info_detail

// Declares a class's stored properties, handler methods and fields in order.
template <class C>
class TClassBuilder {
public:
    // Writing the parent's StaticClassInfo() as the argument builds the parent's descriptor before
    // this one.
    TClassBuilder(std::string name, const TClassInfo* parent) : FInfo(std::move(name), parent) {}

    template <class G, class S>
    TClassBuilder& Integer(std::string name, G getter, S setter, std::optional<int64_t> fallback = std::nullopt,
                           TIdentMap idents = {}) {
        using T = class_info_detail::GetterResult<G, C>;
        // Getter and setter go through std::invoke, so member function pointers and lambdas both
        // work. The setter's argument is converted from T, the getter's type, as in TBitBtn where
        // both use int.
        return Add<class_info_detail::TIntegerProperty<C, T>>(
            std::move(name), [getter](const C& c) { return std::invoke(getter, c); },
            [setter](C& c, T v) { std::invoke(setter, c, v); }, fallback, idents);
    }

    template <class G, class S>
    TClassBuilder& Bool(std::string name, G getter, S setter, std::optional<bool> fallback = std::nullopt) {
        return Add<class_info_detail::TBoolProperty<C>>(
            std::move(name), [getter](const C& c) { return static_cast<bool>(std::invoke(getter, c)); },
            [setter](C& c, bool v) { std::invoke(setter, c, v); }, fallback);
    }

    // Unlike Integer and Bool, a string property has a default when none is given. Pass
    // std::nullopt to have empty text stored as well.
    template <class G, class S>
    TClassBuilder& String(std::string name, G getter, S setter, std::optional<std::string> fallback = "") {
        return Add<class_info_detail::TStringProperty<C>>(
            std::move(name), [getter](const C& c) { return std::string(std::invoke(getter, c)); },
            [setter](C& c, const std::string& v) { std::invoke(setter, c, v); }, std::move(fallback));
    }

    // E is deduced from the fallback as well, so that has to be written as a std::optional, as in
    // std::optional(cbUnchecked); a bare enumerator would not match.
    template <class G, class S, class E = class_info_detail::GetterResult<G, C>>
    TClassBuilder& Enum(std::string name, G getter, S setter, TEnumNames names, std::optional<E> fallback) {
        return Add<class_info_detail::TEnumProperty<C, E>>(
            std::move(name), [getter](const C& c) { return std::invoke(getter, c); },
            [setter](C& c, E v) { std::invoke(setter, c, v); }, fallback, names);
    }

    template <class G, class S, class Set = class_info_detail::GetterResult<G, C>>
    TClassBuilder& SetOf(std::string name, G getter, S setter, TEnumNames names, std::optional<Set> fallback) {
        // SetItem recovers the element type E from TSet<E>. It appears only inside decltype, so it
        // is never called.
        return Add<class_info_detail::TSetProperty<C, std::remove_cvref_t<decltype(SetItem(Set{}))>>>(
            std::move(name), [getter](const C& c) { return std::invoke(getter, c); },
            [setter](C& c, Set v) { std::invoke(setter, c, v); }, fallback, names);
    }

    // stored, when given, says whether a definition holds the object's properties.
    template <class G>
    TClassBuilder& Object(std::string name, G getter, std::function<bool(const C&)> stored = {}) {
        // The getter receives a changeable object, and the declared return type turns its pointer
        // to a derived class into a TPersistent pointer.
        return Add<class_info_detail::TObjectProperty<C>>(
            std::move(name), [getter](C& c) -> TPersistent* { return std::invoke(getter, c); }, std::move(stored));
    }

    template <class F>
    TClassBuilder& Event(std::string name, F C::*member) {
        return Add<class_info_detail::TEventProperty<C, F>>(std::move(name), member);
    }

    template <class G, class S>
    TClassBuilder& Reference(std::string name, G getter, S setter) {
        using T = std::remove_pointer_t<class_info_detail::GetterResult<G, C>>;
        // The getter's pointer type gives T, the class a component must have to be accepted by
        // SetReference.
        return Add<class_info_detail::TReferenceProperty<C, T>>(
            std::move(name), [getter](const C& c) { return std::invoke(getter, c); },
            [setter](C& c, T* v) { std::invoke(setter, c, v); });
    }

    // A handler method that definitions may bind to events by name.
    template <class M>
    TClassBuilder& Method(std::string name, M method) {
        using Function = typename class_info_detail::MethodTraits<M>::Function;
        // Binding has two stages. The table keeps one binder for the class; calling it with an
        // object gives a function tied to that object, which Bind then copies into an event.
        FInfo.FMethods.emplace_back(std::move(name), [method](TPersistent& self) -> std::any {
            C* target = static_cast<C*>(&self);
            // Wrapped in Function because any_cast looks for exactly that std::function type; the
            // bare lambda would never match. It holds a plain pointer to the object, which must
            // therefore outlive the events bound to it.
            return Function([target, method](auto&&... args) {
                std::invoke(method, target, std::forward<decltype(args)>(args)...);
            });
        });
        return *this;
    }

    // A field that takes the component of the same name when a definition is read.
    template <class T>
    TClassBuilder& Field(std::string name, T* C::*member) {
        // Copied first because name is moved into the table in the next statement, while the
        // setter still needs it for its error message.
        std::string fieldName = name;
        FInfo.FFields.emplace_back(std::move(name), [member, fieldName](TPersistent& self, TComponent* c) {
            // A null component or one of another class raises the error before the field is
            // touched.
            T* typed = dynamic_cast<T*>(c);
            if (typed == nullptr) class_info_detail::ReferenceMismatch(fieldName);
            static_cast<C&>(self).*member = typed;
        });
        return *this;
    }

    // Definitions may create objects of this class.
    TClassBuilder& Creatable() {
        // C needs a constructor taking the owner and must derive from TComponent. The result is a
        // plain pointer that nothing here deletes. A class that leaves this call out reports
        // Creatable() as false.
        FInfo.FFactory = [](TComponent* owner) -> TComponent* { return new C(owner); };
        return *this;
    }

    // Moves the descriptor out, so this must be the last call on the builder.
    TClassInfo Build() { return std::move(FInfo); }

private:
    // Declared without a body, since only its return type is used.
    template <class E>
    static E SetItem(TSet<E>);

    template <class P, class... Args>
    TClassBuilder& Add(Args&&... args) {
        // Entries are appended in the order of the builder calls, and AllProperties lists a
        // class's own properties in that order.
        FInfo.FProperties.push_back(std::make_unique<P>(std::forward<Args>(args)...));
        return *this;
    }

    TClassInfo FInfo;
};

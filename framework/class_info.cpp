/*
 * Finds classes, properties, methods and fields by name, and converts values between their stored
 * form and C++ types. Member lookups start at the class itself and climb through its parents, so a
 * derived class's entry hides an inherited one of the same name. The class_info_detail functions
 * do the conversions for the property templates and throw EPropertyError when a value does not
 * fit.
 */
#include "framework/class_info.h"

#include <algorithm>
#include <map>

#include "framework/component.h"

// Objects, events and references keep this version, since they are set through Get, Bind and
// SetReference and have no plain value to take.
void TPropertyInfo::Apply(TPersistent&, const TValue&) const { throw EPropertyError("Invalid property value"); }

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    // A class inherits from itself too. Descriptors are compared by address, so a class must have
    // exactly one, which the static local in StaticClassInfo provides.
    for (const TClassInfo* info = this; info != nullptr; info = info->FParent)
        if (info == &other) return true;
    return false;
}

const TPropertyInfo* TClassInfo::FindProperty(std::string_view name) const {
    for (const TClassInfo* info = this; info != nullptr; info = info->FParent)
        for (const auto& property : info->FProperties)
            if (SameText(property->Name(), name)) return property.get();
    return nullptr;
}

std::vector<const TPropertyInfo*> TClassInfo::AllProperties() const {
    // If the parents list A and B and this class declares A again, the result is B, A: the
    // inherited entry is removed before the new one is appended.
    std::vector<const TPropertyInfo*> properties = FParent ? FParent->AllProperties() : std::vector<const TPropertyInfo*>{};
    for (const auto& own : FProperties) {
        std::erase_if(properties, [&](const TPropertyInfo* p) { return SameText(p->Name(), own->Name()); });
        properties.push_back(own.get());
    }
    return properties;
}

const TMethodBinder* TClassInfo::FindMethod(std::string_view name) const {
    for (const TClassInfo* info = this; info != nullptr; info = info->FParent)
        for (const auto& [methodName, binder] : info->FMethods)
            if (SameText(methodName, name)) return &binder;
    return nullptr;
}

const TFieldSetter* TClassInfo::FindField(std::string_view name) const {
    for (const TClassInfo* info = this; info != nullptr; info = info->FParent)
        for (const auto& [fieldName, setter] : info->FFields)
            if (SameText(fieldName, name)) return &setter;
    return nullptr;
}

namespace {

std::map<std::string, const TClassInfo*>& ClassRegistry() {
    // Built on first use, so classes can be registered from static initialisers whatever order
    // those run in.
    static std::map<std::string, const TClassInfo*> registry;
    return registry;
}

}  // namespace

// The registry keeps the address, so info must outlive it. Registering a name again replaces the
// earlier class.
void RegisterClass(const TClassInfo& info) { ClassRegistry()[UpperCase(info.Name())] = &info; }

const TClassInfo* FindClass(std::string_view name) {
    const auto found = ClassRegistry().find(UpperCase(name));
    return found == ClassRegistry().end() ? nullptr : found->second;
}

const char* TPersistent::ClassName() const { return ClassInfo().Name().c_str(); }

bool TPersistent::InheritsFrom(const TClassInfo& info) const { return ClassInfo().InheritsFrom(info); }

const TClassInfo& TPersistent::StaticClassInfo() {
    static const TClassInfo info("TPersistent", nullptr);
    return info;
}

namespace class_info_detail {

int64_t IntegerFrom(const TValue& value, TIdentMap idents) {
    // A plain number is taken as it is, even when it has no name in idents; an identifier must be
    // one of the names.
    if (const auto* number = std::get_if<int64_t>(&value)) return *number;
    if (const auto* ident = std::get_if<TIdent>(&value))
        for (const auto& [number, name] : idents)
            if (SameText(name, ident->Name)) return number;
    throw EPropertyError("Invalid property value");
}

TValue IntegerValue(int64_t number, TIdentMap idents) {
    // The first name wins when several share a number, and a number without a name is stored as a
    // number.
    for (const auto& [known, name] : idents)
        if (known == number) return TIdent{name};
    return number;
}

size_t EnumIndexFrom(const TValue& value, TEnumNames names) {
    // Only an identifier will do here: the number of an enumeration value is refused.
    if (const auto* ident = std::get_if<TIdent>(&value))
        for (size_t index = 0; index < names.size(); ++index)
            if (SameText(names[index], ident->Name)) return index;
    throw EPropertyError("Invalid property value");
}

uint32_t SetBitsFrom(const TValue& value, TEnumNames names) {
    const auto* set = std::get_if<TSetValue>(&value);
    if (set == nullptr) throw EPropertyError("Invalid property value");
    uint32_t bits = 0;
    // The index of a name becomes its bit, so the list can have at most 32 names. A repeated name
    // changes nothing and an empty set gives 0.
    for (const std::string& name : set->Names) bits |= 1u << EnumIndexFrom(TIdent{name}, names);
    return bits;
}

TValue SetValue(uint32_t bits, TEnumNames names) {
    TSetValue set;
    // The names come out in the order of the list, not in the order a definition once had them.
    // Bits beyond the list are left out.
    for (size_t index = 0; index < names.size(); ++index)
        if (bits & (1u << index)) set.Names.emplace_back(names[index]);
    return set;
}

bool BoolFrom(const TValue& value) {
    if (const auto* ident = std::get_if<TIdent>(&value)) {
        if (SameText(ident->Name, "True")) return true;
        if (SameText(ident->Name, "False")) return false;
    }
    throw EPropertyError("Invalid property value");
}

// The result refers into value and must not be used after it is gone.
const std::string& StringFrom(const TValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    throw EPropertyError("Invalid property value");
}

// A bound function cannot tell its name, so the name recorded by Bind is looked up. A handler
// assigned in code without a recorded name is not stored, nor is a recorded name once the event
// has been emptied.
std::optional<TValue> StoredHandlerName(const TPersistent& object, const std::string& event, bool assigned) {
    const auto* component = dynamic_cast<const TComponent*>(&object);
    if (!assigned || component == nullptr) return std::nullopt;
    const auto& names = component->EventHandlerNames();
    const auto found = names.find(event);
    if (found == names.end()) return std::nullopt;
    return TIdent{found->second};
}

void RecordHandlerName(TPersistent& object, const std::string& event, const std::string& handler) {
    // Objects that are not components have nowhere to keep the name, so it is dropped and
    // StoredHandlerName later finds nothing for them.
    if (auto* component = dynamic_cast<TComponent*>(&object)) component->RecordEventHandlerName(event, handler);
}

std::optional<TValue> StoredReference(const TComponent* component) {
    if (component == nullptr) return std::nullopt;
    return TIdent{component->Name()};
}

void HandlerMismatch(const std::string& handler, const std::string& event) {
    throw EPropertyError("Method " + handler + " does not fit event " + event);
}

void ReferenceMismatch(const std::string& property) {
    throw EPropertyError("Invalid class of component for " + property);
}

}  // namespace class_info_detail

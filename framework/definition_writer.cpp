/*
 * Turns a live component tree into the definition structure that the text formatter prints. Each
 * component yields its name, its class and its stored properties, and then its children follow by
 * recursion. Properties come from the class tables first and from the binary hooks after them, and
 * that order is kept in the result.
 */
#include "framework/definition_writer.h"

namespace {

void StoreProperties(const TPersistent& object, const std::string& prefix, std::vector<TDefinitionProperty>& out) {
    // Walking the tables and the binary hooks needs the object itself; nothing is changed.
    auto& mutableObject = const_cast<TPersistent&>(object);
    for (const TPropertyInfo* property : object.ClassInfo().AllProperties()) {
        if (const auto* nested = dynamic_cast<const TObjectPropertyInfo*>(property)) {
            if (!nested->IsStored(object)) continue;
            // A nested object adds no entry of its own: its properties join the same flat list
            // under a longer prefix, and a null one adds nothing.
            if (const TPersistent* inner = nested->Get(mutableObject))
                StoreProperties(*inner, prefix + property->Name() + ".", out);
        } else if (auto value = property->Stored(object)) {
            out.push_back({prefix + property->Name(), std::move(*value), 0});
        }
    }
    TFiler filer;
    mutableObject.DefineProperties(filer);
    for (const TFiler::TBinaryProperty& binary : filer.Properties())
        if (binary.HasData) out.push_back({prefix + binary.Name, binary.Write(), 0});
}

TDefinitionObject Describe(const TComponent& component, const TComponent& root) {
    TDefinitionObject object;
    object.Name = component.Name();
    object.ClassName = component.ClassInfo().Name();
    StoreProperties(component, "", object.Properties);
    // The root is handed down unchanged, so each level asks for its children in relation to the
    // same top component.
    for (const TComponent* child : component.GetChildren(&root)) object.Children.push_back(Describe(*child, root));
    return object;
}

}  // namespace

TDefinitionObject DescribeComponent(const TComponent& root) { return Describe(root, root); }

std::string WriteComponent(const TComponent& root) { return FormatDefinition(DescribeComponent(root)); }

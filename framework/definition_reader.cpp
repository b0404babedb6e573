/*
 * Turns the parsed tree of a definition into live components in two passes. The first walks the
 * tree depth first, creating and filling each component; event handlers and references to other
 * components are only noted, since a reference may name an object further down the text. The
 * second works off those notes once the whole tree exists, and the Loaded calls follow it. TLoader
 * keeps the notes and the list of loaded components for one run, and the free functions at the end
 * differ only in where the text and its files come from.
 */
#include "framework/definition_reader.h"

#include <vector>

#include "framework/definition_text.h"
#include "platform/Platform.h"

namespace {

// Serves a single Load: the lists are not cleared, so a second call would bind the earlier events
// again. Root and the resolver are held by reference and must outlive the loader.
class TLoader {
public:
    TLoader(TComponent& root, const TFileResolver& files) : FRoot(root), FFiles(files) {}

    void Load(const TDefinitionObject& definition) {
        if (!SameText(definition.ClassName, FRoot.ClassInfo().Name()))
            Fail(definition.Line, "class " + definition.ClassName + " does not match " + FRoot.ClassInfo().Name());
        Begin(FRoot, definition);
        ApplyProperties(FRoot, definition);
        LoadChildren(FRoot, definition);
        // Both lists are complete only now that the tree has been walked. Binding comes after the
        // values, so a handler the definition names cannot be set off by a value applied during
        // the walk.
        BindEvents();
        ResolveReferences();
        // FLoaded is in creation order, so root comes first and a container before its children.
        // This point is reached only when no step above has thrown.
        for (TComponent* component : FLoaded) component->Loaded();
    }

private:
    // An event or reference waiting for the second pass. For a dotted path Object is the nested
    // object that holds the property, not the component, and it must still exist when the lists
    // are worked off.
    struct TPendingName {
        TPersistent* Object;
        const TPropertyInfo* Property;
        std::string Name;
        int Line;
    };

    [[noreturn]] static void Fail(int line, const std::string& what) {
        throw EParserError("Line " + std::to_string(line) + ": " + what);
    }

    // BeginLoading comes before the name and the values, so the component is already loading when
    // they are set. A name that SetName refuses is reported at the object's line.
    void Begin(TComponent& component, const TDefinitionObject& definition) {
        component.BeginLoading();
        try {
            component.SetName(&component == &FRoot ? UniqueRootName(definition.Name) : definition.Name);
        } catch (const Exception& error) {
            Fail(definition.Line, error.Message());
        }
        FLoaded.push_back(&component);
    }

    // A second form from the same definition is Name_1, a third Name_2, as
    // names must differ among one owner's components.
    std::string UniqueRootName(const std::string& name) const {
        const TComponent* owner = FRoot.Owner();
        if (owner == nullptr || name.empty()) return name;
        std::string unique = name;
        // Root may already be in its owner's list, so finding root itself under a name counts as
        // free. With Form1 and Form1_1 held by others, the loop stops at Form1_2.
        for (int n = 1; owner->FindComponent(unique) != nullptr && owner->FindComponent(unique) != &FRoot; ++n)
            unique = name + "_" + std::to_string(n);
        return unique;
    }

    void LoadChildren(TComponent& parent, const TDefinitionObject& definition) {
        for (const TDefinitionObject& child : definition.Children) {
            const TClassInfo* info = FindClass(child.ClassName);
            if (info == nullptr || !info->Creatable()) Fail(child.Line, "class " + child.ClassName + " not found");
            // Root becomes the owner at whatever depth the child lies, so that ResolveReferences
            // can later find it by asking root. The nesting itself is set through
            // SetParentComponent.
            TComponent* component = info->Create(&FRoot);
            Begin(*component, child);
            // A root class without a field of this name is no error; the component is loaded all
            // the same.
            if (const TFieldSetter* field = FRoot.ClassInfo().FindField(child.Name)) {
                try {
                    (*field)(FRoot, component);
                } catch (const Exception& error) {
                    Fail(child.Line, error.Message());
                }
            }
            // The parent is set before the values, so property writers run on a component that
            // already has its place.
            component->SetParentComponent(&parent);
            ApplyProperties(*component, child);
            LoadChildren(*component, child);
        }
    }

    void ApplyProperties(TComponent& component, const TDefinitionObject& definition) {
        for (const TDefinitionProperty& property : definition.Properties) {
            try {
                ApplyProperty(component, property);
            } catch (const EParserError&) {
                // This error already carries its line, so it passes unchanged. Other exceptions
                // get the line and the property's path added below.
                throw;
            } catch (const Exception& error) {
                Fail(property.Line, "error reading " + definition.Name + "." + property.Path + ": " + error.Message());
            }
        }
    }

    void ApplyProperty(TComponent& component, const TDefinitionProperty& stored) {
        TPersistent* target = &component;
        std::string_view path = stored.Path;
        // Each dotted part but the last must name an object property, whose object becomes the new
        // target. For Font.Size the loop runs once: target moves to the font and path shrinks to
        // Size.
        for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
            const std::string_view segment = path.substr(0, dot);
            const auto* nested = dynamic_cast<const TObjectPropertyInfo*>(target->ClassInfo().FindProperty(segment));
            if (nested == nullptr || (target = nested->Get(*target)) == nullptr)
                Fail(stored.Line, "property " + std::string(segment) + " does not exist");
            path.remove_prefix(dot + 1);
        }
        const TPropertyInfo* property = target->ClassInfo().FindProperty(path);
        // A name missing from the class's properties may still be one the object declares through
        // DefineProperties.
        if (property == nullptr) return ApplyBinary(*target, path, stored);

        const auto* ident = std::get_if<TIdent>(&stored.Value);
        if (dynamic_cast<const TEventPropertyInfo*>(property) || dynamic_cast<const TReferencePropertyInfo*>(property)) {
            if (ident == nullptr) throw EPropertyError("Invalid property value");
            auto& pending = dynamic_cast<const TEventPropertyInfo*>(property) ? FEvents : FReferences;
            // The line travels with the name, because a failed lookup shows up only after the
            // walk.
            pending.push_back({target, property, ident->Name, stored.Line});
            return;
        }
        property->Apply(*target, stored.Value);
    }

    void ApplyBinary(TPersistent& target, std::string_view name, const TDefinitionProperty& stored) {
        TFiler filer;
        target.DefineProperties(filer);
        for (const TFiler::TBinaryProperty& binary : filer.Properties()) {
            if (!SameText(binary.Name, name)) continue;
            if (const auto* bytes = std::get_if<TBytes>(&stored.Value)) return binary.Read(*bytes);
            const auto* file = std::get_if<TFileRef>(&stored.Value);
            if (file == nullptr) throw EPropertyError("Invalid property value");
            // An empty resolver counts as one that finds nothing, so both cases end in the same
            // error.
            const auto contents = FFiles ? FFiles(file->Name) : std::nullopt;
            if (!contents) Fail(stored.Line, "embedded file '" + file->Name + "' not found");
            return binary.Read(*contents);
        }
        Fail(stored.Line, "property " + std::string(name) + " does not exist");
    }

    void BindEvents() {
        for (const TPendingName& event : FEvents) {
            // Handlers are looked up in root's class even when the event belongs to a nested
            // component, and the binder is given root to tie the method to this instance.
            const TMethodBinder* method = FRoot.ClassInfo().FindMethod(event.Name);
            if (method == nullptr)
                Fail(event.Line, "method " + event.Name + " not found in " + FRoot.ClassInfo().Name());
            try {
                // The cast relies on ApplyProperty putting only event properties into FEvents;
                // FReferences depends on the same sorting.
                static_cast<const TEventPropertyInfo*>(event.Property)->Bind(*event.Object, (*method)(FRoot), event.Name);
            } catch (const Exception& error) {
                Fail(event.Line, error.Message());
            }
        }
    }

    void ResolveReferences() {
        for (const TPendingName& reference : FReferences) {
            TComponent* component = SameText(reference.Name, FRoot.Name()) ? &FRoot : FRoot.FindComponent(reference.Name);
            if (component == nullptr) Fail(reference.Line, "component " + reference.Name + " not found");
            try {
                static_cast<const TReferencePropertyInfo*>(reference.Property)->SetReference(*reference.Object, component);
            } catch (const Exception& error) {
                Fail(reference.Line, error.Message());
            }
        }
    }

    TComponent& FRoot;
    const TFileResolver& FFiles;
    std::vector<TComponent*> FLoaded;
    std::vector<TPendingName> FEvents;
    std::vector<TPendingName> FReferences;
};

}  // namespace

// The text is parsed in full before Load starts, so a syntax error leaves root untouched. The
// temporary loader lives until Load returns.
void ReadComponent(TComponent& root, std::string_view text, const TFileResolver& files) {
    TLoader(root, files).Load(ParseDefinition(text));
}

void ReadComponent(TComponent& root, std::string_view text) {
    ReadComponent(root, text, [](const std::string& name) { return platform::EmbeddedResource(name); });
}

void ReadComponentResource(TComponent& root, const std::string& resourceName) {
    const auto text = platform::EmbeddedResource(resourceName);
    if (!text) throw EResNotFound("Resource " + resourceName + " not found");
    // The bytes are viewed as characters without a copy.
    ReadComponent(root, std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
}

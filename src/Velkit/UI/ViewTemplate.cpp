/*
 * Collects view declarations during static initialization and later registers each as a named
 * template. Declare only stores, because no application need exist yet; RegisterAll, called from
 * the UISystem constructor, does the registering. A view declared after that call is not picked up
 * by it.
 */
#include "Velkit/UI/ViewTemplate.h"

namespace velkit::ViewTemplates {
namespace {

struct Declaration {
    Views View;
    ViewOptions Options;
    Template<BaseUIViewController> Make;
};

/// Filled before main() and never changed, so it is the program's rather than one application's.
std::vector<Declaration>& Declarations() {
    // Constructed on the first call, so a Declare from another source file's static initializer
    // finds it ready whatever order those files initialize in.
    static std::vector<Declaration> declarations;
    return declarations;
}

} // namespace

void Declare(Views view, ViewOptions options, Template<BaseUIViewController> make) {
    Declarations().push_back({view, options, std::move(make)});
}

void RegisterAll() {
    std::vector<Views> registered;
    for (const Declaration& declaration : Declarations()) {
        if (std::ranges::find(registered, declaration.View) != registered.end()) {
            throw InvalidOperationError(fmt::format("The view {} has two templates", declaration.View));
        }
        registered.push_back(declaration.View);
        Templates::Register(NameOf(declaration.View), [declaration](Node& parent) -> Node& {
            BaseUIViewController& view = declaration.Make(parent);
            // The id and flag are set before the view is handed out, since UISystem finds and
            // filters open views by them.
            view.SetIdentity(declaration.View, declaration.Options.CloseExplicitly);
            return view.GetNode();
        });
    }
}

} // namespace velkit::ViewTemplates

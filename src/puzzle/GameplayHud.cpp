/*
 * Finds the gameplay view, testing for its template before asking the UI system, so a missing HUD
 * gives null.
 */
#include "puzzle/GameplayHud.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "Velkit/UI/IUISystem.h"

namespace puzzle {

IGameplayView* FindGameplayView() {
    if (!Templates::Has(NameOf(Views::GameplayView))) {
        return nullptr;
    }
    return dynamic_cast<IGameplayView*>(&Systems().UISystem().GetView(Views::GameplayView));
}

} // namespace puzzle

/*
 * Takes a map flow's step from the popup queue and later runs the queue on from that step.
 */
#include "Velkit/Meta/Saga/Map/SagaMapSteps.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"

namespace velkit {

HomeStep HomeStepOut() {
    return Systems().PopupSystem().StepOut();
}

void NextHomeStep(const HomeStep& step) {
    Systems().PopupSystem().ExecutePopupsQueue(step);
}

} // namespace velkit

#include "Velkit/Meta/Saga/Map/SagaMapSteps.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"

namespace velkit {

void NextHomeStep() {
    Systems().PopupSystem().ExecutePopupsQueue();
}

} // namespace velkit

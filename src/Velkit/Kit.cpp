#include "Velkit/Kit.h"

#include "platform/Element.h"

// The host's services to the library, hidden (hidden_services.h).
#include "every_set_up/hidden_services.h"

extern const bool kServicesHidden = true;

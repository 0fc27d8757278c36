// The programs that set up the library's types are built twice: with the
// host's services to the library (services_offered.cpp) and with them
// hidden (services_hidden.cpp), so that what the library builds can be
// compared with and without them.
#pragma once

// Whether the library finds the services as this build says (offered or
// hidden); when not, says so under the program's name.
bool ServicesAsBuilt(const char* program);

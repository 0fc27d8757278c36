// The host's services to the library, as the host offers them.
extern const bool kServicesHidden = false;

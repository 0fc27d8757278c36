// The columns the host gives the terms of the Jacobian pattern
// (KZ_ModelType::ColumnOf): one for each variable, in the order they first
// come, for as long as the flowsheet whose variables they are stands.
// Private to the host.
#pragma once

namespace host {
// Forgets every column: the flowsheet has gone with its variables, and the
// next one numbers its own from 0.
void ForgetColumns();
}  // namespace host

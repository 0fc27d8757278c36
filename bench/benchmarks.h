// The benchmarks, registered by main in the order of the table.
#pragma once

namespace bench {
void RegisterProcedureCalls();
void RegisterSetUps();
void RegisterGrowth();
}  // namespace bench

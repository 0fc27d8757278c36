// Material ports for flow in either direction, and the external-condenser
// variants with one more variable, EXTRA.
#pragma once
#include "types/material_ports.h"
#include "types/reverse_flow.h"

#define KZ_MATERIALPORTREV_MEMBERS(M) KZ_REVERSE_FLOW_MEMBERS(M)

class TAVRELO_API KZ_MATERIALPORTREV : public KZ_MATERIALPORT {
  KZ_GENERATED_TYPE(KZ_MATERIALPORTREV, KZ_MATERIALPORT)
  void SetDims() override;
  void Statements(Assigner& a);
};

#define KZ_MATERIALPORTRREV_MEMBERS(M) KZ_REVERSE_FLOW_MEMBERS(M)

class TAVRELO_API KZ_MATERIALPORTRREV : public KZ_MATERIALPORTR {
  KZ_GENERATED_TYPE(KZ_MATERIALPORTRREV, KZ_MATERIALPORTR)
  void SetDims() override;
  void Statements(Assigner& a);
};

#define KZ_EXTERNAL_CONDENSER_MEMBERS(M) \
  M(EXTRA, KZ_REALVARIABLE, "Extra constraint variable for external condenser option in Tarvix")
#define KZ_MATERIALPORT_EXT_MEMBERS(M) KZ_EXTERNAL_CONDENSER_MEMBERS(M)

class TAVRELO_API KZ_MATERIALPORT_EXT : public KZ_MATERIALPORT {
  KZ_GENERATED_TYPE(KZ_MATERIALPORT_EXT, KZ_MATERIALPORT)
};

#define KZ_MATERIALPORTREV_EXT_MEMBERS(M) KZ_EXTERNAL_CONDENSER_MEMBERS(M)

class TAVRELO_API KZ_MATERIALPORTREV_EXT : public KZ_MATERIALPORTREV {
  KZ_GENERATED_TYPE(KZ_MATERIALPORTREV_EXT, KZ_MATERIALPORTREV)
};

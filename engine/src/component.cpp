/*
 * Binds sequences to the component that starts them: each is owned by that component in the shared
 * scheduler, and stopping a handle that has no runner does nothing.
 */
#include "engine/component.h"

#include "engine/log.h"
#include "engine/node.h"

namespace eng {

Component::~Component() { MarkDead(); }

bool Component::IsActiveAndEnabled() const {
  return enabled && node_ && node_->ActiveInHierarchy() && !destroyed_;
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  return SequenceScheduler::Get().Start(*this, std::move(sequence));
}

void Component::StopSequence(const SequenceHandle& handle) {
  if (auto* r = handle.Runner()) SequenceScheduler::Get().Stop(r);
}

void Component::StopAllSequences() { SequenceScheduler::Get().StopAllOf(*this); }

}  // namespace eng

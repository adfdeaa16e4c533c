#pragma once
// The orders and index lists a first look-up would otherwise wait for,
// built once the main window is drawn, one step per round of the event
// loop; whatever a look-up needs before its step ran is built then, as it
// always was.
class QListView;
class TMainForm;

// Queues the steps; they start once the window is first drawn.
void QueueIdleIndexBuilds(TMainForm& form);
bool IdleIndexBuildsPending(const TMainForm& form);
// Whether the list was built while its page was hidden and has not been
// shown since; the first show asks, and the answer is then cleared.
bool TakeFirstRowScrollDue(QListView* list);

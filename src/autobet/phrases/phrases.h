#pragma once

// The Auto-Bet vocabulary: every phrase list with its codes, shared by the editor, which shows the
// lists, and the interpreter, which dispatches on the codes a script line holds.

#include "autobet/phrases/action_phrases.h"
#include "autobet/phrases/compare_phrases.h"
#include "autobet/phrases/condition_phrases.h"
#include "autobet/phrases/phrase_entry.h"
#include "autobet/phrases/start_phrases.h"
#include "autobet/phrases/target_phrases.h"
#include "autobet/phrases/value_phrases.h"
#include "autobet/phrases/verb_phrases.h"

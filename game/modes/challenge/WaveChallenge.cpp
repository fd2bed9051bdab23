#include "game/modes/challenge/WaveChallenge.h"

#include "support/fake_prompts.h"

// The driver's exit statuses besides 0: input the user gave was refused, or
// something failed inside.
#pragma once

constexpr int kRefused = 2;
constexpr int kFailed = 1;

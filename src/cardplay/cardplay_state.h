// Module state of the card-play engine that lives across calls, reset for every hand.
#pragma once

struct CardPlayState {};

// Module state of the bidding engine that lives across calls, reset for every hand.
#pragma once

struct BiddingState {};

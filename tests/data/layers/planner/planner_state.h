// A data-only state record of the planning engine.
#pragma once

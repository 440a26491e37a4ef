#pragma once
// Shared test fixtures live in this folder; each fixture has its own header.

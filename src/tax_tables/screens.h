// The screens of the tax and seniority tables.
#pragma once

// Placeholder definitions until the result tools land (removed then).


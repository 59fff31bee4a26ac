"""The steps of the asset build."""

-- Loads the saved session in a fresh process, checks the plug-in's parameters
-- and saves the session again (the caller compares the stored states).
-- Arguments: session folder, name.
local dir, name = arg[1], arg[2]

AudioEngine:set_backend ("None (Dummy)", "", "")
assert (load_session (dir, name), "could not load the session")

local route = Session:route_by_name ("Seq")
assert (not route:isnil (), "the track is gone")
local insert = route:nth_plugin (0):to_insert ()
assert (not insert:isnil (), "the plug-in is gone")

local values = { [1] = 0.75, [2] = 0.25, [6] = 60 / 127, [98] = 1.0, [104] = 0.0 }

for index, value in pairs (values) do
  local now = ARDOUR.LuaAPI.get_plugin_insert_param (insert, index, false)
  assert (math.abs (now - value) < 1e-4, string.format ("parameter %d came back as %f, not %f", index, now, value))
end

Session:save_state ("", false, false, false, false, false)
close_session ()
print ("reloaded, checked and saved")

-- Creates a session with a MIDI track holding the plug-in, sets parameters,
-- rolls the transport, stops and saves. Arguments: session folder, name.
-- Any failed check raises an error, which makes ardour7-lua exit with 1.
local dir, name = arg[1], arg[2]

AudioEngine:set_backend ("None (Dummy)", "", "")
assert (create_session (dir, name, 48000), "could not create the session")

local info = ARDOUR.LuaAPI.new_plugin_info ("OV-KEVA free", ARDOUR.PluginType.VST3)
assert (not info:isnil (), "the scanner did not index the plug-in")

local tracks = Session:new_midi_track (ARDOUR.ChanCount (ARDOUR.DataType ("midi"), 1),
                                       ARDOUR.ChanCount (ARDOUR.DataType ("audio"), 2),
                                       true, info, nil, nil, 1, "Seq",
                                       ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true, false)
assert (tracks:size () == 1, "no track")
local insert = tracks:front ():nth_plugin (0):to_insert ()
assert (not insert:isnil (), "the track holds no plug-in")

-- Parameter numbers are the plug-in's indices, values normalised.
local values = { [1] = 0.75, [2] = 0.25, [6] = 60 / 127, [98] = 1.0, [104] = 0.0 }

for index, value in pairs (values) do
  assert (ARDOUR.LuaAPI.set_plugin_insert_param (insert, index, value), "could not set parameter " .. index)
end

Session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
ARDOUR.LuaAPI.usleep (3000000)
assert (Session:transport_rolling (), "the transport did not roll")
assert (Session:transport_sample () > 48000, "the transport did not move")

-- At a stop Ardour sends controllers 64, 121 and 123 on every channel.
Session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
ARDOUR.LuaAPI.usleep (1000000)
assert (not Session:transport_rolling (), "the transport did not stop")

for index, value in pairs (values) do
  local now = ARDOUR.LuaAPI.get_plugin_insert_param (insert, index, false)
  assert (math.abs (now - value) < 1e-4, string.format ("parameter %d is %f after the stop, not %f", index, now, value))
end

Session:save_state ("", false, false, false, false, false)
close_session ()
print ("created, played and saved")

# The firmware's identity, the keys of updates, and the signed update files.

set(development_key ${PROJECT_SOURCE_DIR}/build/keys/development.der)
set(FOYER_SIGNING_KEY ${development_key} CACHE FILEPATH "The private P-256 key, in DER, that signs update files")
set(FOYER_TRUSTED_KEYS ${FOYER_SIGNING_KEY} CACHE STRING "The keys whose updates are accepted; none refuses all")

set(trusted_keys ${FOYER_GENERATED}/trusted_keys.h)
set(own_keys ${FOYER_TRUSTED_KEYS})
list(REMOVE_ITEM own_keys ${development_key})
add_custom_command(OUTPUT ${trusted_keys}
  COMMAND make_update key ${development_key}
  COMMAND make_update trust ${trusted_keys} ${FOYER_TRUSTED_KEYS}
  DEPENDS make_update ${own_keys})
add_custom_target(trusted_keys DEPENDS ${trusted_keys})

set(identity ${FOYER_GENERATED}/identity.bin)
set(next_identity ${FOYER_GENERATED}/next_identity.bin)
add_custom_command(OUTPUT ${identity} ${next_identity}
  COMMAND make_update identity ${identity}
  COMMAND make_update identity ${next_identity} next
  DEPENDS make_update)
foyer_volume_file(data kIdentityFileGuid raw ${identity})

function(foyer_signed_update name volume)
  set(file ${PROJECT_BINARY_DIR}/${name}.cap)
  set(flash_driver ${PROJECT_BINARY_DIR}/flash_driver.efi)
  add_custom_command(OUTPUT ${file}
    COMMAND make_update sign ${file} ${FOYER_SIGNING_KEY} ${flash_driver} ${volume}
    DEPENDS make_update ${trusted_keys} ${flash_driver} ${volume} volume)
  add_custom_target(${name}_file ALL DEPENDS ${file})
endfunction()

# Makes update.cap of foyer.fv, and demonstration.cap: the same under the next version's number, to try an update with.
function(foyer_updates)
  get_property(arguments GLOBAL PROPERTY volume_arguments)
  list(TRANSFORM arguments REPLACE "/identity\\.bin$" "/next_identity.bin")
  set(volume ${PROJECT_BINARY_DIR}/foyer.fv)
  set(next_volume ${FOYER_GENERATED}/next_version.fv)
  add_custom_command(OUTPUT ${next_volume}
    COMMAND make_volume ${next_volume} ${PROJECT_SOURCE_DIR}/platform/firmware_files.h ${arguments}
    DEPENDS make_volume ${volume} ${next_identity})
  foyer_signed_update(update ${volume})
  foyer_signed_update(demonstration ${next_volume})
endfunction()
